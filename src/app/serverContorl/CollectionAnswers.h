#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The collection. An opponent's is the last of their records to arrive, and so opens the duel.
class CollectionAnswers : public Answers {
public:
    explicit CollectionAnswers(App& context);

private:
    void response_geTujianMsg(const proto::response_geTujianMsg& answer);

    void replaceAll(const proto::response_geTujianMsg& answer);
};

}  // namespace lair
