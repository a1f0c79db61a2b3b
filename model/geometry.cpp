#include "model/geometry.h"

namespace model {
} // namespace model
