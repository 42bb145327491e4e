#pragma once

#include <qvkx_host/values/array.hpp>
#include <qvkx_host/values/array_ref.hpp>
#include <qvkx_host/values/object_array.hpp>
#include <qvkx_host/values/text_array.hpp>

#include <boost/container/small_vector.hpp>

#include <atomic>
#include <variant>

/// \file
/// How arrays are stored.

namespace qvkx::host::detail {

/// Numbers, truth values or characters. Scalars and short texts need no allocation of their own.
using Bytes = boost::container::small_vector<
    std::byte, 16, void, boost::container::small_vector_options_t<boost::container::inplace_alignment<8>>>;

using Strings = std::vector<OptionalText>;
using Cells = std::vector<ArrayRef>;
using Objects = std::vector<brel::COSInterfacePtr>;

struct Fields {
    std::vector<std::string> names;
    Cells values; ///< element by element, each in the order of the names
};

/// The numbers that objects of a class over a built-in class stand for.
struct Underlying {
    ArrayRef array;
};

struct Shape {
    /// Raises `TooLarge` when the elements cannot be counted.
    explicit Shape(std::span<const std::size_t> dimensions);
    Shape(std::size_t rows, std::size_t columns);

    boost::container::small_vector<std::size_t, 2> extents;
    std::size_t count = 1;
};

struct ArrayData {
    using Elements = std::variant<Bytes, Strings, Cells, Fields, Objects, Underlying>;

    vqClassID classId;
    Shape shape;
    Elements elements;
    const ObjectClass* objectClass = nullptr; ///< set for object arrays only
};

ArrayPtr makeArray(ArrayData&& data);

/// Turns an owned array into a counted reference; null gives null.
ArrayRef share(ArrayPtr array) noexcept;

/// The data of an array that is not null, and of the given class if there is one.
const ArrayData& dataOf(const vqArray* array);
const ArrayData& dataOf(const vqArray* array, vqClassID classId);

/// The data of a checked array, no longer shared with any copy.
ArrayData& unshare(vqArray& array);

/// Raise `IndexOutOfBounds` and `SizeMismatch`.
void checkIndex(const ArrayData& data, std::size_t index);
void checkCount(const Shape& shape, std::size_t count);

/// Multiplies, or raises `TooLarge`.
std::size_t checkedProduct(std::size_t left, std::size_t right);

std::string_view nameOf(vqClassID classId);

/// The size of one element of an array that is stored as `Bytes`; 0 for other classes.
std::size_t elementSize(vqClassID classId);

} // namespace qvkx::host::detail

struct vqArray_tag {
    std::shared_ptr<qvkx::host::detail::ArrayData> data; ///< never null; copied before a change when shared
    mutable std::atomic<int> references = 1;
};
