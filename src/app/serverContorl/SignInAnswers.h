/*
 * Declares the handler for sign-in messages, with one step for the full list and another for a
 * single sign-in.
 */
#pragma once

#include "app/serverContorl/Answers.h"
#include "proto/fwd.h"

namespace lair {

/// The sign-in calendar.
class SignInAnswers : public Answers {
public:
    explicit SignInAnswers(App& context);

private:
    void response_getqianDaoMsg(const proto::response_getqianDaoMsg& answer);

    void replaceAll(const proto::response_getqianDaoMsg& answer);
    void signedIn(const proto::response_getqianDaoMsg& answer);
};

}  // namespace lair
