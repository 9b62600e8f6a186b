#include "public/cfg/Declaration.h"

#include "platform/storage/Database.h"

namespace lair::cfg {

bool Cells::nextIsNull() const {
    const int place = places_[next_];
    return place == kMissing || statement_.type(place) == storage::Statement::Type::Null;
}

Cells& Cells::operator>>(Int& member) {
    if (!nextIsNull()) member = statement_.integer(places_[next_]);
    ++next_;
    return *this;
}

Cells& Cells::operator>>(double& member) {
    if (!nextIsNull()) member = statement_.real(places_[next_]);
    ++next_;
    return *this;
}

Cells& Cells::operator>>(std::string& member) {
    if (!nextIsNull()) member = statement_.text(places_[next_]);
    ++next_;
    return *this;
}

}  // namespace lair::cfg
