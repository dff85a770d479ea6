#pragma once

namespace featherfield {

// By default the kernel ends a program that writes past its file size limit, or into a closed pipe
// or socket. After this call such a write merely fails, and its caller reports it.
void SurviveFailedWrites();

}  // namespace featherfield
