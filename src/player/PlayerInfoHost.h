#pragma once
// Where the player's settings and progress are written: the shell keeps the saved record.
#include "player/InformationRecord.h"

namespace player {

class PlayerInfoHost {
public:
    virtual void savePlayerInformation(const InformationRecord& info) = 0;

protected:
    ~PlayerInfoHost() = default;
};

}  // namespace player
