#pragma once

#include <qvkx_host/model/builder.hpp>
#include <qvkx_host/values/fwd.hpp>

#include <optional>

/// \file
/// What a script may give for an element that it creates: a uuid, and a structure of initial values.

namespace rz::zero::qi::detail {

/// No value unless the array is one text in the 8-4-4-4-12 form.
std::optional<boost::uuids::uuid> extractUuid(const vqArray* array);

/// A builder of the class that has the fields of one structure element as its values. Each field names a
/// property with a public mutator, or "NoSuchProperty" is raised. A collection takes a list, and a
/// containment property takes structures that describe its children. Nothing is created yet. The builder
/// must not outlive the array.
std::unique_ptr<ModelElement::Builder> createBuilderFromStruct(const vqArray* structure, std::size_t index,
                                                               const Model& model,
                                                               const meta::Class& metaClass);

} // namespace rz::zero::qi::detail
