#pragma once

#include "core/Sheet.h"

namespace QE
{
// Reads comma- or tab-separated text. Refuses binary data, web pages and other documents, and a quote left open.
Sheet ParseCsv(TextView text);
} // namespace QE
