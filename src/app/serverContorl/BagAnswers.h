#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// What the bag holds, and the pushes of goods, runes and skill books.
class BagAnswers : public Answers {
public:
    explicit BagAnswers(App& context);

private:
    void response_getBagMsg(const proto::response_getBagMsg& answer);
    void response_getGoodsMsg(const proto::response_getGoodsMsg& answer);

    void placesBought();
    void goodsUsed(Int goodsId);
    void goodsChanged(const proto::response_getGoodsMsg& answer);
    void setGoodsInfo(const proto::goodsinfo& goods, bool quiet);
    void setRuneInfo(const proto::goodsinfo& rune, bool quiet);
    void setPetSkillInfo(const proto::goodsinfo& book, bool quiet);
    void announceGain(std::string_view prefix, const proto::goodsinfo& entry);
};

}  // namespace lair
