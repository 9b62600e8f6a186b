#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The slots of the spirit domain.
class SpiritAnswers : public Answers {
public:
    explicit SpiritAnswers(App& context);

private:
    void response_lyuInfo(const proto::response_lyuInfo& answer);

    void replaceAll(const proto::response_lyuInfo& answer);
    void slotsChanged(const proto::response_lyuInfo& answer);
};

}  // namespace lair
