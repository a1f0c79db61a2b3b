#include "model/catalogue.h"

namespace model {
} // namespace model
