#pragma once
// One world of the level selection: a little framed painting of the world, its number on the
// frame's plate and, once set, its record time below.
#include <string>

#include "runtime/Button.h"

namespace titlescreen {

class ButtonLevelSelection : public rt::Button {
public:
    ButtonLevelSelection();

    // The world number: its text, mLevel, and the painting of that world.
    void setTextLevel(const std::string& text);
    // Makes the painting of a world visible (worlds 5 to 7 show world 4's); never hides one.
    void setBackground(int level = 0);
    void setTextTime(const std::string& text);
    int getLevel() const { return mLevel; }

private:
    int mLevel = 0;
};

}  // namespace titlescreen
