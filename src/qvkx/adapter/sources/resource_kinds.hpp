#pragma once

#include <qvkx/model/kxid/broker/resource.hpp>

/// Resource kinds as plain text, which spares a look-up the making of an element.
namespace qvkx::resource_kinds {

/// The source's tag, or else a dot and its extension.
std::u16string of(const std::u16string& uri);
std::u16string of(const kxid::broker::Resource::Impl& resource);

/// Whether the process's registry of older adapters allows the kind.
bool isAllowed(const std::u16string& kind);

/// A new element of the model; empty if the kind is not allowed.
kxid::broker::ResourceKind create(const std::u16string& kind, const rz::zero::Model& model);

} // namespace qvkx::resource_kinds
