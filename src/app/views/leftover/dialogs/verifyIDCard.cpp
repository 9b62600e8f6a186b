/*
 * Checks a typed name and identity number on the device. checkIdNumber returns the first failure,
 * and its order matters, since the number parsing relies on the length and character tests before
 * it. verify then shows the failure's code, or hides the panel and stores the result.
 */
#include "app/views/leftover/dialogs/verifyIDCard.h"

#include <chrono>

#include "platform/storage/KeyValueStore.h"

namespace lair::leftover {
namespace {

constexpr std::size_t kLength = 18;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Expects digits only; the callers pass four at most, so the value can't overflow.
unsigned valueOf(std::string_view digits) {
    unsigned value = 0;
    for (const char digit : digits) value = value * 10 + static_cast<unsigned>(digit - '0');
    return value;
}

bool isBirthDate(std::string_view digits) {
    using namespace std::chrono;
    const auto born = static_cast<int>(valueOf(digits.substr(0, 4)));
    // ok() knows the calendar: 20240229 passes and 20230229 fails.
    return born >= 1900 && born <= 2100 &&
           (year(born) / month(valueOf(digits.substr(4, 2))) / day(valueOf(digits.substr(6, 2)))).ok();
}

/// ISO 7064 MOD 11-2.
char checkCharacter(std::string_view digits) {
    int sum = 0;
    // The sum stays within 0 to 10, so the index below is never negative. A sum of 2 gives 10,
    // which is 'X', and a sum of 1 gives 11 % 11, which is '0'.
    for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
    return "0123456789X"[(12 - sum) % 11];
}

}  // namespace

IdCheck checkIdNumber(std::string_view number) {
    if (number.size() != kLength) return IdCheck::length;
    const std::string_view body = number.substr(0, kLength - 1);
    // X is accepted in the last place only, and only as a capital.
    if (!std::ranges::all_of(body, isDigit) || !(isDigit(number.back()) || number.back() == 'X'))
        return IdCheck::characters;
    if (const unsigned region = valueOf(body.substr(0, 2)); region < 11 || region > 65) return IdCheck::region;
    if (!isBirthDate(body.substr(6, 8))) return IdCheck::birthDate;
    return number.back() == checkCharacter(body) ? IdCheck::valid : IdCheck::checkCharacter;
}

void _verifyIDCard::setPanle(ui::Widget& panel) {
    attach(panel.ref());
    child("textStatus").setText("");
    onPress("Button", &_verifyIDCard::verify);
}

void _verifyIDCard::verify() const {
    const std::string name = child("textName").text();
    const std::string number = child("textSFZ").text();
    if (name.empty() || number.empty()) return;
    if (const IdCheck result = checkIdNumber(number); result != IdCheck::valid)
        return child("textStatus").setText(concat("输入信息有误", result, "：请验证是否填写错误"));
    rootLayout().setVisible(false);
    app.store.setInteger("verifyIDCard", 1);
    app.store.setString("verifyIDCardName", name);
}

}  // namespace lair::leftover
