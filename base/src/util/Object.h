#pragma once

// Root of the library's value classes.
class AObject
{
public:
    virtual ~AObject() = default;

    // Describes the object in the log.
    virtual void Debug(int /*indent*/) const {}
    virtual void Clear() {}
    [[nodiscard]] virtual int GetType() const { return 0; }
};

// Root of the lists.
class CEObject
{
public:
    virtual ~CEObject() = default;

    virtual void Debug(int /*indent*/) const {}
    virtual void Clear() {}
    [[nodiscard]] virtual int GetType() const { return 0; }
};
