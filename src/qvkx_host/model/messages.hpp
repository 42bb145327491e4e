#pragma once

#include <qvkx_host/support/exception.hpp>

/// What can go wrong with models, elements, collections and values. Raised with `rz::zero::reportException`.
namespace rz0::messages {

inline constexpr std::string_view messageCatalog = "rz0:messages";

// Models and elements
QVKX_MESSAGE(CannotCreateWithoutModel, "An element cannot be created without a model.");
QVKX_MESSAGE(CannotModifyDeadElement, "This '{0}' has been destroyed and cannot be changed.");
QVKX_MESSAGE(CannotModifyProxy, "A proxy only stands for an element and cannot be changed.");
QVKX_MESSAGE(CannotCreateCrossModelAssociation, "This property cannot hold an element of another model.");
QVKX_MESSAGE(ContainmentCycle, "An element cannot contain itself or one of its containers.");
QVKX_MESSAGE(DuplicateUuid, "The model already holds an element with the UUID {0}.");
QVKX_MESSAGE(ModelDestroyed, "The model has been destroyed.");
QVKX_MESSAGE(ModelFrozen, "The model is frozen and cannot be changed.");
QVKX_MESSAGE(TransactionOutOfOrder, "Only the innermost open transaction of a model can be committed.");

// Collections
QVKX_MESSAGE(CannotAddIncompatibleTypes, "An element of class '{0}' does not fit a collection of '{1}'.");
QVKX_MESSAGE(CannotAddNonExistentObject, "An empty or destroyed element cannot be put in a collection.");
QVKX_MESSAGE(CannotAddSecondObject, "The collection already holds this element and cannot hold it twice.");
QVKX_MESSAGE(IndexOutOfRange, "Index {0} is outside a collection of size {1}.");
QVKX_MESSAGE(UniquenessConstraint, "The collection already holds another element under this key.");

// Values and reflection
QVKX_MESSAGE(CannotAssignCollection, "Property '{0}' is a collection: add to it or remove from it instead.");
QVKX_MESSAGE(CannotCastIncompatibleTypes, "The value cannot be converted: type '{0}' does not fit.");
QVKX_MESSAGE(CannotSetReadOnlyProperty, "Property '{0}' is read-only.");
QVKX_MESSAGE(InvalidValue, "A value is missing, destroyed or not valid for this operation.");
QVKX_MESSAGE(NoOldValue, "No old value of property '{0}' has been kept.");
QVKX_MESSAGE(NoSuchProperty, "Class '{0}' has no public property '{1}'.");
QVKX_MESSAGE(NoSuchType, "No type named '{0}' is registered.");
QVKX_MESSAGE(NotInvocable, "Operation '{0}' cannot be invoked by reflection.");

} // namespace rz0::messages
