#pragma once

#include <qvkx_host/values/array.hpp>

/// \file
/// Arrays of script objects, and the little that arrays need to know of the class system. An object array has
/// a class even when it is empty. It holds either references to objects, which all its copies share, or, for
/// a class over a built-in one (an enumeration), the underlying numbers. The rules of array.hpp apply.

namespace qvkx::host {

/// A script class as arrays see it. Arrays do not own their class: it must last as long as the process.
class ObjectClass {
public:
    ObjectClass(const ObjectClass&) = delete;
    ObjectClass& operator=(const ObjectClass&) = delete;

    /// The qualified name.
    const std::string& name() const noexcept { return m_name; }

    /// The direct superclasses.
    std::span<const ObjectClass* const> superclasses() const noexcept { return m_superclasses; }

    /// Whether this is the named class or is derived from it.
    bool isA(std::string_view className) const noexcept;

protected:
    ObjectClass(std::string name, std::vector<const ObjectClass*> superclasses);
    ~ObjectClass() = default;

private:
    std::string m_name;
    std::vector<const ObjectClass*> m_superclasses;
};

} // namespace qvkx::host

namespace brel {

/// A script object as arrays see it.
class COSInterface {
public:
    virtual ~COSInterface() = default;
    virtual const qvkx::host::ObjectClass& objectClass() const noexcept = 0;
};

using COSInterfacePtr = std::shared_ptr<COSInterface>;

} // namespace brel

/// Whether this is an object array, of either form.
bool omIsBREL(const vqArray* array) noexcept;

const qvkx::host::ObjectClass& omGetClass(const vqArray* array);

/// A 0-by-0 array of the class.
qvkx::host::ArrayPtr omCreateBRELEmpty(const qvkx::host::ObjectClass& objectClass);

/// A 1-by-1 array of the object's own class.
qvkx::host::ArrayPtr omCreateBRELScalar(brel::COSInterfacePtr object);

/// An array whose elements are still to be set, to objects of the class or of classes derived from it.
qvkx::host::ArrayPtr omCreateBRELMatrix(std::size_t rows, std::size_t columns,
                                        const qvkx::host::ObjectClass& objectClass);

/// Never null: an element that was not set, or that is only an underlying number, raises `NoObject`.
brel::COSInterfacePtr omGetArrayElement(const vqArray* array, std::size_t index);

/// Lends the object; null wherever `omGetArrayElement` raises.
brel::COSInterface* omFindArrayElement(const vqArray* array, std::size_t index) noexcept;

/// An object that is not of the array's class or of one derived from it raises `WrongObjectClass`.
void omSetArrayElement(vqArray* array, std::size_t index, brel::COSInterfacePtr object);

/// Narrows the class of a filled array to the most derived one that its elements have in common. An empty
/// array keeps its class.
void omSetClassOfHeterogeneousArray(vqArray* array);

/// An array of the class that stands for a copy of the numeric array, and has its dimensions.
qvkx::host::ArrayPtr omCreateBuiltinBasedArrayFromUnderlyingArray(const qvkx::host::ObjectClass& objectClass,
                                                                  const vqArray* underlying);

/// The numbers of an array that was made from an underlying one; null for any other array.
const vqArray* omGetUnderlyingArray(const vqArray* array) noexcept;
