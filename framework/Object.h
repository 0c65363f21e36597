#pragma once

// A class's name and its base, for lookups by name along the inheritance chain.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass; // null for CObject

    [[nodiscard]] bool IsDerivedFrom(const CRuntimeClass* base) const
    {
        return this == base || (m_pBaseClass && m_pBaseClass->IsDerivedFrom(base));
    }
};

class CObject
{
public:
    static constexpr CRuntimeClass kRuntimeClass{"CObject", nullptr};

    virtual ~CObject() = default;

    // That of the nearest class that says DECLARE_DYNAMIC.
    [[nodiscard]] virtual const CRuntimeClass* GetRuntimeClass() const { return &kRuntimeClass; }
    [[nodiscard]] bool IsKindOf(const CRuntimeClass* base) const { return GetRuntimeClass()->IsDerivedFrom(base); }
};

#define RUNTIME_CLASS(Class) (&Class::kRuntimeClass)

// In the class; what follows it is public.
#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static const CRuntimeClass kRuntimeClass;                                                                          \
    [[nodiscard]] const CRuntimeClass* GetRuntimeClass() const override                                                \
    {                                                                                                                  \
        return RUNTIME_CLASS(Class);                                                                                   \
    }

// In its source file.
#define IMPLEMENT_DYNAMIC(Class, Base) const CRuntimeClass Class::kRuntimeClass{#Class, RUNTIME_CLASS(Base)};

// In the header of a class template: IMPLEMENT_TEMPLATE_DYNAMIC(CFramed, T, T)
#define IMPLEMENT_TEMPLATE_DYNAMIC(Class, T, Base)                                                                     \
    template <class T>                                                                                                 \
    const CRuntimeClass Class<T>::kRuntimeClass{#Class, RUNTIME_CLASS(Base)};
