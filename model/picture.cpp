#include "model/picture.h"

namespace model {
} // namespace model
