#pragma once

#include <string>

namespace ww {

class Window;
class World;

/// Steps, draws and sounds the world until it quits, the window is closed, or SIGINT, SIGTERM or SIGHUP arrives.
void RunMainLoop(Window& window, World& world);

/// The user's own folder for a program's files, made if need be; empty when there is none.
std::string UserDataFolder(const std::string& program);

}  // namespace ww
