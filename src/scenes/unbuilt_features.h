#pragma once

namespace featherfield {

class DataManager;

// Answers the calls into features that the game does not have yet, by doing nothing. A feature
// that is built leaves this file, and the file goes with the last of them.
void StandInForUnbuilt(DataManager& lifetime);

}  // namespace featherfield
