#pragma once

#include <SDL_sensor.h>

namespace tavi {

/// The accelerometer, where there is one.
class TiltSensor {
 public:
  TiltSensor();
  TiltSensor(const TiltSensor&) = delete;
  TiltSensor& operator=(const TiltSensor&) = delete;
  ~TiltSensor();

  /// Gives Input the latest reading.
  void Post() const;

 private:
  SDL_Sensor* sensor_ = nullptr;
};

}  // namespace tavi
