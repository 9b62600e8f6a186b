// Deploying, raising and releasing pets, and their skills.

#include "player/formulas/Pets.h"

#include "cfg/goods_D.h"
#include "cfg/petSkill_D.h"
#include "devserver/Feature.h"
#include "devserver/rules/Deeds.h"
#include "devserver/rules/Gifts.h"
#include "player/formulas/Dungeon.h"
#include "player/formulas/PetTraining.h"
#include "proto/request_getPetMsg.h"
#include "proto/response_getPetMsg.h"
#include "public/text/Concat.h"

namespace lair::devserver {
namespace {

using Request = proto::request_getPetMsg;
using Answer = proto::response_getPetMsg;

// Multiplied by the pet's level in `release`: a pet of level 10 leaves 300.
constexpr Int kFruitsBackPerLevel = 30;
/// A devoured book gives this much proficiency, times the square of its grade.
constexpr Int kProficiencyPerBook = 5;

// Refers to the pet in the player's own list, so changes by the callers last. A missing id is
// looked up as 0.
petInfo& petOf(Call& call, std::optional<Int> id) {
    return existing(findIn(call.player.pets, id.value_or(0)), "宠物不存在");
}

/// Answers with the pet's record, and its id as the status.
void answerAbout(Call& call, const petInfo& pet, Answer answer) {
    // Overwrites whatever status the caller set, so callers fill in only the type and the values.
    answer.status = pet.id;
    answer.tbPetInfo = toWire(Keyed<petInfo>{{pet.id, pet}});
    call.answer(answer);
}

// The slot list and the pet's `batIndex` describe the same fact from two sides. `deploy` and
// `withdraw` must change both together.
void setBattleSlot(Call& call, Int slot, Int occupant) {
    call.player.lists[tbIntegerKEy::BatPetMsg].set(slot, occupant, kLockedSlot);
}

void deploy(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    require(!pet.deployed(), "宠物已经出战");
    // Finds the first slot that is open and empty, passing over locked and occupied ones. If there
    // is none, it ends one past `kBattleSlots` and the next check refuses.
    Int slot = 1;
    while (slot <= kBattleSlots && call.player.battleSlot(slot) != kEmptySlot) ++slot;
    require(slot <= kBattleSlots, "没有空余的战位");
    pet.batIndex = slot;
    setBattleSlot(call, slot, pet.id);
    call.answer(Answer{.status = slot, .nType = PetAnswer::deployed, .value = pet.id});
}

void withdraw(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    require(pet.deployed(), "宠物没有出战");
    // Clears the pet's side and keeps the old slot, which is still needed to empty the list and
    // for the answer.
    const Int slot = std::exchange(pet.batIndex, 0);
    setBattleSlot(call, slot, kEmptySlot);
    call.answer(Answer{.status = slot, .nType = PetAnswer::withdrawn, .value = pet.id});
}

void openSlot(Call& call, const Request& request) {
    const Int slot = request.id.value_or(0);
    require(slot >= 1 && slot <= kBattleSlots, "战位不存在");
    // Only a locked slot can be bought. Otherwise an open one would be paid for again and its
    // occupant overwritten with an empty slot.
    require(call.player.battleSlot(slot) == kLockedSlot, "战位已经开启");
    call.charge(g_resCfgId::diamond, formulas::battleSlotPrice(slot));
    setBattleSlot(call, slot, kEmptySlot);
    call.answer(Answer{.status = slot, .nType = PetAnswer::slotOpened});
}

void buyPlaces(Call& call, const Request&) {
    // Charged before the counter below goes up, so the price is the one for the purchases made so
    // far.
    call.charge(g_resCfgId::diamond, formulas::petPlacesPrice(call.player));
    ++call.player.values[otherDBMsgID::petMaxBuy];
    call.answer(Answer{.status = Status::ok, .nType = PetAnswer::placesBought});
}

void toggleLock(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    pet.isClock = !pet.locked();
    answerAbout(call, pet, {.nType = PetAnswer::lockToggled});
}

void levelUp(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    // A pet may draw level with its owner but not pass: with an owner of level 10, a pet of level
    // 9 can rise and one of level 10 cannot.
    require(pet.Level < call.player.level(), "无法超过角色等级");
    // The price follows from the level before the rise.
    call.charge(GoodsId::beastFruit, formulas::mathLevUpNeedNum(pet.Level));
    ++pet.Level;
    answerAbout(call, pet, {.nType = PetAnswer::levelledUp});
    record(call, Deed::petLevelGained);
}

void starUp(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    const auto& fragment = existing(call.tables.getCfgMsg<cfg::goods_D>(request.value.value_or(0)), "物品不存在");
    // Goods without star experience are refused before one is taken from the player.
    require(fragment.starExp > 0, "宠物不吃这个");
    require(pet.starLev < tbGameConst::maxPetStarLev, "宠物已满星");
    call.charge(fragment.key, 1);
    pet.nExp += fragment.starExp;

    Answer answer{.nType = PetAnswer::starExpGained, .value = fragment.starExp, .value2 = fragment.key};
    // One fragment can bring several stars. If the next two need 10 and 20, a pet with 35 gains
    // both and keeps 5. At the highest star the loop stops and the rest stays in `nExp`.
    while (pet.starLev < tbGameConst::maxPetStarLev) {
        const Int needed = formulas::starExperience(call.tables, pet.starLev + 1);
        if (pet.nExp < needed) break;
        pet.nExp -= needed;
        ++pet.starLev;
        // Any text here tells the client that the pet has a new star.
        answer.szerror = "升星";
    }
    answerAbout(call, pet, answer);
}

/// A released pet leaves a fragment of its quality and some fruit.
void release(Call& call, const Request& request) {
    // Each id is looked up afresh, so one that is listed twice fails the second time, when the pet
    // is gone.
    for (const Int id : proto::entries(request.tbClientMsg)) {
        const petInfo& pet = petOf(call, id);
        require(!pet.locked() && !pet.deployed(), "锁定或出战的宠物不能放生");
        // The quality is held within 1 to `kTopQuality`, so that a fragment exists for it.
        call.grant(GoodsId::starItem(std::clamp<Int>(pet.yanse, 1, kTopQuality)), 1);
        call.grant(GoodsId::beastFruit, kFruitsBackPerLevel * pet.Level);
        // Comes last, because `pet` refers into this list and must not be used after the erasure.
        call.player.pets.erase(id);
    }
    call.answer(Answer{.status = Status::ok, .nType = PetAnswer::released, .tbDelMsg = request.tbClientMsg});
}

/// Draws the pet's best skill out of it and into a book.
void refine(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    const Int slot = formulas::bestSkillSlot(call.tables, pet);
    require(slot > 0, "宠物没有技能");
    // The cost is worked out from the pet while it still has the skill.
    call.charge(GoodsId::alchemyStone, formulas::mathCostLJs(call.tables, pet));
    // Has to come before the slot is cleared, since the book to give is read from it.
    give(call, pet.skillMsg[slot]);
    pet.skillMsg.set(slot, 0);
    answerAbout(call, pet, {.nType = PetAnswer::refined});
}

// The same id serves as the row of the skill and as the goods charged. The result is the table's
// row, so it stays usable once the book is spent.
const cfg::petSkill_D& takeBook(Call& call, std::optional<Int> id) {
    const auto& book = existing(call.tables.getCfgMsg<cfg::petSkill_D>(id.value_or(0)), "技能书不存在");
    call.charge(book.key, 1);
    return book;
}

void learnSkill(Call& call, const Request& request) {
    require(call.player.floor(kFirstDungeon) >= formulas::kPetSkillsFloor, "黑石塔60层后开启");
    petInfo& pet = petOf(call, request.id);
    const Int skill = takeBook(call, request.value).key;
    // The level demanded depends on how far the player has raised the skill's family, which
    // `devourBook` does.
    const Int level = formulas::petLevelForSkill(formulas::petSkillFamily(call.player, skill).level);
    require(pet.Level >= level, concat("宠物需要达到", level, "级"));
    for (const Int known : pet.skillMsg) {
        // Families are compared, not single skills, so another grade of a known skill is refused
        // too.
        require(formulas::petSkillFamilyId(known) != formulas::petSkillFamilyId(skill), "宠物已经会同名的技能");
    }
    // Takes the first gap, which may be one left by `forgetSkill` or `refine`. Slots count from 1,
    // so a pet with `skillNum` 3 is full when the search reaches 4.
    Int slot = 1;
    while (pet.skillMsg[slot] > 0) ++slot;
    require(slot <= pet.skillNum, "技能栏已满");
    pet.skillMsg.set(slot, skill);
    answerAbout(call, pet, {.nType = PetAnswer::skillLearnt, .value = slot});
}

void forgetSkill(Call& call, const Request& request) {
    petInfo& pet = petOf(call, request.id);
    const Int slot = request.value.value_or(0);
    require(pet.skillMsg[slot] > 0, "这个位置没有技能");
    // The slot is emptied but not removed, so the other skills keep their positions.
    pet.skillMsg.set(slot, 0);
    answerAbout(call, pet, {.nType = PetAnswer::skillForgotten, .value = slot});
}

void devourBook(Call& call, const Request& request) {
    const cfg::petSkill_D& book = takeBook(call, request.id);
    const Int familyId = formulas::petSkillFamilyId(book.key);
    // Must come before the lookup below, as `at` does not create a missing entry.
    collect(call.player, familyId, book.lev);
    collectInfo& family = call.player.collection.at(familyId);
    // A function rather than a value, since the need changes with `family.lev` during the loop.
    // Zero means that no further level exists.
    const auto needed = [&] { return formulas::petSkillProficiencyNeeded(call.tables, family.lev); };
    require(needed() > 0, "技能已满级");

    // A book of grade 3 gives 5 * 3 * 3 = 45.
    const Int gain = kProficiencyPerBook * book.lev * book.lev;
    const Int levelBefore = family.lev;
    // The need is subtracted before the level goes up, so it is that of the level being left. With
    // 45 gained from nothing and needs of 20 and then 30, one level is reached and 25 remain. The
    // loop also ends at the top level, where the need is zero.
    for (family.nExp += gain; needed() > 0 && family.nExp >= needed(); ++family.lev) family.nExp -= needed();
    call.answer(Answer{.status = gain, .nType = PetAnswer::bookDevoured, .tujianInfo = toWire(family)});
    // Sent once, however many levels were gained, and after the answer that carries the new
    // record.
    if (family.lev > levelBefore) call.answer(Answer{.status = Status::ok, .nType = PetAnswer::skillLevelledUp});
}

}  // namespace

void addPets(Features& features) {
    features.on(PetRequest::deploy, deploy);
    features.on(PetRequest::withdraw, withdraw);
    features.on(PetRequest::openSlot, openSlot);
    features.on(PetRequest::buyPlaces, buyPlaces);
    features.on(PetRequest::toggleLock, toggleLock);
    features.on(PetRequest::levelUp, levelUp);
    features.on(PetRequest::starUp, starUp);
    features.on(PetRequest::release, release);
    features.on(PetRequest::refine, refine);
    features.on(PetRequest::learnSkill, learnSkill);
    features.on(PetRequest::forgetSkill, forgetSkill);
    features.on(PetRequest::devourBook, devourBook);
}

}  // namespace lair::devserver
