#include "model/textform.h"

namespace model {
} // namespace model
