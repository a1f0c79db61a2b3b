#include "model/stepper.h"

namespace model {
} // namespace model
