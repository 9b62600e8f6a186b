/*
 * Serves many questions with one dialog. Each request overwrites the texts and both callbacks,
 * while the buttons are bound once, when the dialog is built, and look up the current callback at
 * the press.
 */
#include "app/views/panle/quedingItem.h"

namespace lair {

void quedingItem::openWnd(tbQDMsg request, Int page) {
    if (show({"d_node", "queding_panle"})) build();
    ++requests_;
    qdFunc_ = std::move(request.qdFunc);
    qxFunc_ = std::move(request.qxFunc);
    child("text").setText(request.dec);
    child("Button").setText(request.text1.value_or(defaultConfirmLabel_));
    if (request.text2) child("Button2").setText(*request.text2);
    setPage("c1", request.text2 ? kTwoButtons : page);
}

void quedingItem::closeWnd() {
    Popup::closeWnd();
    qdFunc_ = nullptr;
    qxFunc_ = nullptr;
    forgetLastError();
}

void quedingItem::build() {
    // The label has to be read before the first request overwrites it, since later requests
    // without text1 fall back to it.
    defaultConfirmLabel_ = child("Button").text();
    const auto bind = [this](std::string_view name, Callback quedingItem::*chosen) {
        const auto choose = [this, chosen] { answer(this->*chosen); };
        if (auto* button = find(name)) onPress(*button, choose, Guide::exempt);
    };
    for (const auto name : {"Button", "btnJX", "btn1"}) bind(name, &quedingItem::qdFunc_);
    for (const auto name : {"Button2", "btnCZ"}) bind(name, &quedingItem::qxFunc_);
}

// The callback is taken by value because it may open another question, which replaces qdFunc_ and
// qxFunc_ while it is still running.
void quedingItem::answer(Callback chosen) {
    const Int answered = requests_;
    if (chosen) chosen();
    // An answer may lead to another question, which has then taken the dialog over.
    if (requests_ == answered) closeWnd();
}

}  // namespace lair
