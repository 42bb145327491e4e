/*
 * Instantiates the sequence and set of UTF-16 texts, with their shared bases, to match the `extern
 * template` declarations in the headers.
 */
#include <qvkx/collections/primitive_collection.hpp>

#include <qvkx/collections/primitive_sequence.hpp>
#include <qvkx/collections/primitive_set.hpp>

namespace rz::zero {

template class PrimitiveCollection<std::u16string, std::vector<std::u16string>>;
template class PrimitiveCollection<std::u16string, std::set<std::u16string>>;
template class PrimitiveSequence<std::u16string>;
template class PrimitiveSet<std::u16string>;

} // namespace rz::zero
