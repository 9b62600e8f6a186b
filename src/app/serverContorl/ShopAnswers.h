/*
 * Declares the handler for shop messages, whose single registered entry point hands each message
 * to one of three private steps according to its type.
 */
#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The shop's rows, purchases and refreshes.
class ShopAnswers : public Answers {
public:
    explicit ShopAnswers(App& context);

private:
    void response_getShopMsg(const proto::response_getShopMsg& answer);

    void replaceAll(const proto::response_getShopMsg& answer);
    void bought(const proto::response_getShopMsg& answer);
    void refreshed(const proto::response_getShopMsg& answer);
};

}  // namespace lair
