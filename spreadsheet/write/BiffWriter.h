#pragma once

#include "core/Biff.h"
#include "core/Bytes.h"
#include "core/Text.h"

#include <span>

namespace QE
{
// Builds a stream of .xls records.
class BiffWriter
{
public:
    void Add(Biff::Record record, const ByteWriter& fields = {});
    void AddBof(uint16_t content);

    // The table of shared texts, spread over as many records as it needs.
    void AddSharedTexts(std::span<const TextView> texts, size_t uses);

    [[nodiscard]] ByteView View() const { return m_stream.View(); }

private:
    ByteWriter m_stream;
};
} // namespace QE
