#pragma once

#include <qvkx/model/pattern/element.hpp>

#include <boost/optional/optional.hpp>

namespace kxid {

struct OpaqueProperties : qvkx::Properties {
    QVKX_PROPERTY(Name, name, Attribute<boost::optional<std::string>>);
    QVKX_PROPERTY(KXValue, kXValue, HostArray);
};

/// Carries a host value wherever an element is called for.
class Opaque : public qvkx::Element<Opaque, OpaqueProperties> {
public:
    class Impl;
};

class Opaque::Impl : public qvkx::ElementBody<Opaque> {
public:
    /// Stores a copy; null stores none.
    virtual void setKxValue(const vqArray* kxValue);

    /// A new element of this class, with the same name and its own copy of the value.
    virtual Opaque cloneToOtherModel(const rz::zero::Model& model) const;

    /// Lends the value until the element changes or dies; null if there is none.
    virtual vqArray* getKxValue() const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<Opaque>("4e341458-af8e-3fec-bbe7-1c0f7339b738",
            operation<&Impl::setKxValue>("setKxValue", "kxValue"),
            operation<&Impl::cloneToOtherModel>("cloneToOtherModel", "_model"),
            operation<&Impl::getKxValue>("getKxValue"));
        // clang-format on
    }

protected:
    /// Gives a new element this one's name and value, and answers it.
    Opaque copyInto(Opaque clone) const;
};

} // namespace kxid
