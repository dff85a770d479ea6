#pragma once

namespace featherfield {

class Audio;
class Clock;
class CloudDatabase;
class Device;
class FirstAdvertNetwork;
class Fonts;
class GameServices;
class Random;
class Renderer;
class Resources;
class SaveStore;
class SecondAdvertNetwork;
class Settings;

// Everything outside the game that one run uses. Whoever starts the run owns these and keeps them
// until it has ended.
struct Services {
  Renderer& renderer;
  Fonts& fonts;
  Audio& audio;
  Clock& clock;
  Random& random;
  Device& device;
  const Resources& resources;
  const Settings& settings;
  SaveStore& store;
  CloudDatabase& cloud;
  FirstAdvertNetwork& firstAdverts;
  SecondAdvertNetwork& secondAdverts;
  GameServices& gameServices;
  bool isDevelopmentBuild = false;
};

}  // namespace featherfield
