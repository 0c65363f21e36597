#pragma once

#include <exception>

namespace QE
{
// What a refusal says of its file, where a reader must tell one refusal from another by more than its words.
enum class RefusalKind
{
    Damaged,
    CutOff, // the file ends before data that it says it holds
};

// Thrown for a file that cannot be read or written whole. The exports turn it into their answer.
class Refusal : public std::exception
{
public:
    explicit Refusal(const char* reason, RefusalKind kind = RefusalKind::Damaged) : m_reason(reason), m_kind(kind) {}

    [[nodiscard]] const char* what() const noexcept override { return m_reason; }
    [[nodiscard]] RefusalKind Kind() const noexcept { return m_kind; }

private:
    const char* m_reason;
    RefusalKind m_kind;
};

// The reason must be a literal.
inline void Require(bool condition, const char* reasonIfNot)
{
    if (!condition)
        throw Refusal(reasonIfNot);
}

// Refuses a file that ends before data that it says it holds.
inline void RequireHeld(bool condition)
{
    if (!condition)
        throw Refusal("data is cut off", RefusalKind::CutOff);
}
} // namespace QE
