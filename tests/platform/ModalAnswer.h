#pragma once
// Answers each modal show with a function once the window runs, for as long
// as it lives; the hook before it comes back after.
#include "platform/Services.h"

#include <functional>
#include <utility>

class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(TForm &)> answer) : previous_(SetModalShowHook(std::move(answer))) {}
    ~ModalAnswer() { SetModalShowHook(previous_); }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

private:
    ModalShowHook previous_;
};
