#pragma once

#include <boost/optional/optional.hpp>

#include <cstddef>
#include <functional>
#include <string>

namespace rz::zero {

/// Names an element within its model.
struct ElementId {
    std::u16string className;  ///< Qualified.
    std::u16string identifier; ///< The text of the uuid.

    bool operator==(const ElementId&) const = default;
};

/// Names the element that a proxy stands for.
struct ProxyId {
    ElementId element;
    boost::optional<std::u16string> model; ///< The text of its model's uuid, if that is not the proxy's own.

    bool operator==(const ProxyId&) const = default;
};

} // namespace rz::zero

template <>
struct std::hash<rz::zero::ProxyId> {
    std::size_t operator()(const rz::zero::ProxyId& id) const noexcept;
};
