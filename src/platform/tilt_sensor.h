#pragma once

struct _SDL_Sensor;  // NOLINT(bugprone-reserved-identifier): the name is SDL's.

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
  _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace tavi
