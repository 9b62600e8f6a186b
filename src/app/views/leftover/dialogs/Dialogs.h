#pragma once

#include "app/views/Screen.h"
#include "app/views/leftover/Views.h"

namespace lair::leftover {

/// A notice that stays until its backdrop is pressed.
class quedingItem3 : public Dialog {
public:
    using Dialog::Dialog;

    /// `onShown` runs once the notice has come in.
    void openWnd(std::string_view text, Callback onShown = {});
};

/// An error box with a title.
class erro_panle : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd(std::string_view text, std::optional<std::string_view> title = {});
};

/// A help box without a title.
class setHelptem : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd(Int helpId = 1);
    void setText(std::string_view text) const;
};

/// Asks for a new name and sends it.
class setNameItem : public Dialog {
public:
    using Dialog::Dialog;

    /// `onAnswer` runs once, whatever the server says.
    void openWnd(Callback onAnswer = {});

private:
    void rename();

    Callback onAnswer_;
};

/// Sends messages to the game masters. Nothing loads it.
class sendmsgItem : public Overlay {
public:
    using Overlay::Overlay;

    void openWnd();

private:
    void sendMessage() const;
};

/// Offers one blessing of three.
class zhifuItem : public Dialog {
public:
    using Dialog::Dialog;

    void openWnd();
    /// Shows the choice as granted, and then closes.
    void selectItem(Int choice);

private:
    void initBtn(Int choice) const;
    void setDec(Int choice) const;
};

/// A waiting indicator that closes itself after some seconds, or when a video ends.
class connectItem : public Screen {
public:
    static constexpr std::string_view kId = "connectItem";
    using Screen::Screen;

    void openWnd(const std::optional<std::string>& text = {}, Int seconds = 5);
    void setText(const std::optional<std::string>& text) const;
    void proText(double percent) const;
};

}  // namespace lair::leftover
