/*
 * Keeps each lifetime counter as text under a key of its own in the device's store, so totals can
 * outgrow an `Int`.
 */
#include "app/gData/tbMsg/countMsg.h"

#include "platform/storage/KeyValueStore.h"
#include "public/text/Concat.h"

namespace lair {

namespace {

std::string keyOf(TBCountKEY counter) {
    return concat("tbCountMsg", counter);
}

}  // namespace

void countMsg::addTbCount(TBCountKEY counter, const BigNum& amount) {
    // Reads the stored total, adds the amount and writes the sum back in full; the short form is
    // for display only.
    app.store.setString(keyOf(counter), addBigInt(total(counter), amount).text());
}

std::string countMsg::getTbCount(TBCountKEY counter) const {
    return getBigIntByStr(total(counter)).shortText;
}

BigNum countMsg::total(TBCountKEY counter) const {
    // A counter that was never written reads as 0.
    return app.store.getString(keyOf(counter), "0");
}

}  // namespace lair
