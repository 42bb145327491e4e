#pragma once

#include <qvkx_host/model/fwd.hpp>
#include <qvkx_host/values/fwd.hpp>

#include <span>
#include <vector>

/// \file
/// Models and elements as script objects. Each has one script object at a time, which holds one handle to it.
/// An array that is given may be null, and stays the caller's.

namespace brel {
class COSClass;
}

/// The element that the array's first object stands for, dead or alive; empty if it stands for none.
rz::zero::ModelElement modelElementFromVqArray(const vqArray* array);

namespace qvkx::host {

/// The script class of which every element's class is derived.
inline constexpr const char* elementClassName = "rz.zero.ModelElement";

/// The name under which scripts know a class or an enumeration: its qualified name, in UTF-8.
std::string scriptNameOf(const rz::zero::meta::Type& type);

/// The script class of that name or, where none is registered, that of the nearest superclass that has one.
const brel::COSClass& scriptClassOf(const rz::zero::meta::Class& metaClass);

/// The element's script object, which is of the element's own class. An empty handle gives an empty array of
/// the declared class.
ArrayPtr wrapElement(const rz::zero::ModelElement& element,
                     const rz::zero::meta::Class& declared = rz::zero::ModelElement::metaClass());

/// A row of the class that the elements have in common; an empty array of the declared class for none. An
/// empty handle keeps its place, as an object of the declared class that stands for no element.
ArrayPtr wrapElementArray(std::span<const rz::zero::ModelElement> elements,
                          const rz::zero::meta::Class& declared = rz::zero::ModelElement::metaClass());

/// One handle for each element of the array; an empty one where that stands for no model element.
std::vector<rz::zero::ModelElement> unwrapElementArray(const vqArray* array);

/// As `wrapElement` and `modelElementFromVqArray`. A script object keeps its model alive, as any handle does.
ArrayPtr wrapModel(const rz::zero::Model& model);
rz::zero::Model unwrapModel(const vqArray* array);

/// `modelElementFromVqArray` for one class; empty for an element of another.
template <rz::zero::ElementClass T>
T unwrapElement(const vqArray* array) {
    return T::cast(modelElementFromVqArray(array));
}

/// The object on which a method or property is used. Raises "InvalidHandle" unless it is a live element.
rz::zero::ModelElement unwrapLiveElement(const vqArray* object);

} // namespace qvkx::host
