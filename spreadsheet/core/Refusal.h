#pragma once

#include <exception>

namespace QE
{
// Thrown for a file that cannot be read or written whole. The exports turn it into their answer.
class Refusal : public std::exception
{
public:
    explicit Refusal(const char* reason) : m_reason(reason) {}

    [[nodiscard]] const char* what() const noexcept override { return m_reason; }

private:
    const char* m_reason;
};

// The reason must be a literal.
inline void Require(bool condition, const char* reasonIfNot)
{
    if (!condition)
        throw Refusal(reasonIfNot);
}
} // namespace QE
