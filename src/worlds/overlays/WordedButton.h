#pragma once
// A button of one class that wears the wording of its card: the confirm of a question reads
// "Yes", the confirm of an explanation "Got it". It answers to its class name (ButtonConfirm,
// ButtonExit) whatever look it wears.
#include <string>

#include "runtime/Button.h"

namespace worlds {

class WordedButton : public rt::Button {
public:
    WordedButton(std::string className, const std::string& lookSymbol, std::string instanceName, double x, double y)
        : rt::Button(lookSymbol), mClassName(std::move(className)) {
        name = std::move(instanceName);
        this->x = x;
        this->y = y;
    }
    std::string className() const override { return mClassName; }

private:
    std::string mClassName;
};

}  // namespace worlds
