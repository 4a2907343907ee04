#include "platform/tilt_sensor.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace tavi {

TiltSensor::TiltSensor() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
  }
}

TiltSensor::~TiltSensor() {
  if (sensor_) SDL_SensorClose(sensor_);
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void TiltSensor::Post() const {
  float push[3];
  if (!sensor_ || SDL_SensorGetData(sensor_, push, 3) != 0) return;
  // The sensor feels what holds the device up; the game wants the way things fall.
  Input::PostTilt(Vec3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY);
}

}  // namespace tavi
