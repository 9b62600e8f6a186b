#pragma once

#include <string>
#include "platform/core/Int.h"

namespace lair {

/// The addresses of the pictures that are chosen by a number or a name.
class iconConTrol {
public:
    // The faces of a tab of the bottom bar and of the equipment screen; tag 0 is the idle one.
    static std::string getBombtnIcon(Int tag) { return tag == 0 ? "ui://z_Btn/10" : "ui://z_Btn/999"; }
    static std::string getBombtnIcon2(Int tag) { return tag == 0 ? "ui://z_Btn/11" : "ui://z_Btn/121"; }

    /// A role's portrait.
    static std::string getBossIcon(const std::string& name) { return "role/" + name + ".png"; }
    /// The portrait of whoever speaks in a guide step.
    static std::string getcGuideIcon(const std::string& name) { return "ui://A_main/" + name; }

    /// The grade mark of a piece's main attribute.
    static std::string getABCDIcon(Int grade) { return "ui://z_Pilst/pinjie" + std::to_string(grade); }
    /// A rune socket; quality 0 is an empty one.
    static std::string getFWYanseIcon(Int quality) { return "ui://z_Pilst/baoshi" + std::to_string(quality); }
    /// The square frame of a quality, and the light behind it.
    static std::string getPetYanseIcon(Int quality) { return "ui://z_Pilst/petKuang" + std::to_string(quality); }
    static std::string getPetYanseBgIcon(Int quality) {
        return "ui://z_Pilst/FrameEquipLight" + std::to_string(quality);
    }
    static std::string getTianfuYanseBgIcon(Int quality) { return "ui://z_9Panle/train_130" + std::to_string(quality); }
    /// The round frame of a spirit slot.
    static std::string getLyuYanseIcon(Int quality) {
        return "ui://z_Pilst/FrameEquipCircle" + std::to_string(quality);
    }
    static std::string getLyuIcon(const std::string& name) { return "ui://z_Pilst/" + name; }
    /// A projectile or another picture of the battle.
    static std::string getEffctIcon(const std::string& name) { return "ui://B_FuBen/" + name; }
};

}  // namespace lair
