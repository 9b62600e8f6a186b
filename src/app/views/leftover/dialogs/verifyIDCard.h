#pragma once

#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// What is wrong with a resident identity number. The player is shown the code.
enum class IdCheck { valid = 0, length = 1, region = 2, birthDate = 3, checkCharacter = 4, characters = 5 };

/// Checks a number after GB 11643.
IdCheck checkIdNumber(std::string_view number);

/// The real-name panel. It remembers that the check was passed, and never the number.
class _verifyIDCard : public Embedded {
public:
    using Embedded::Embedded;

    void setPanle(ui::Widget& panel);

private:
    void verify() const;
};

}  // namespace lair::leftover
