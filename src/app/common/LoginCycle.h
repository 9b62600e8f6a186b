#pragma once

namespace lair {

struct App;

/// The way from the update screen through a login into the game and back, as the floors below the client ask for it.
class LoginCycle {
public:
    /// Replaces the scene with a new update screen. That happens at the start of the next frame, so an answer handler
    /// or a button of the old scene may ask for it.
    virtual void openUpdateScreen() = 0;
    /// Builds a new application layer. The previous one is released at the end of the frame.
    virtual App& loadApplicationLayer() = 0;
    /// Null while there is no application layer.
    virtual App* applicationLayer() = 0;

protected:
    ~LoginCycle() = default;
};

}  // namespace lair
