/*
 * Compares two arrays by value, going down into cells, fields and underlying arrays by recursion.
 * `vqIsEqual` first settles null, class and shape, so the helpers may take those as equal. It then
 * picks a comparison by the kind of storage. The overloads of `same` exist where `==` would
 * compare the pointers to nested arrays instead of their contents.
 */
#include <qvkx_host/values/array.hpp>

#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/numeric_array.hpp>

#include <algorithm>
#include <cmath>

using namespace qvkx::host;
using namespace qvkx::host::detail;

namespace {

template <class Real>
bool sameReals(const vqArray* left, const vqArray* right) {
    return std::ranges::equal(vqGetElements<Real>(left), vqGetElements<Real>(right),
                              [](Real a, Real b) { return a == b || (std::isnan(a) && std::isnan(b)); });
}

// The elements of two arrays of one class and shape.

template <class Elements>
bool same(const Elements& left, const Elements& right) {
    return left == right;
}

bool same(const ArrayRef& left, const ArrayRef& right) {
    return vqIsEqual(left.get(), right.get());
}

bool same(const Underlying& left, const Underlying& right) {
    return same(left.array, right.array);
}

bool same(const Cells& left, const Cells& right) {
    return std::ranges::equal(left, right, [](const auto& a, const auto& b) { return same(a, b); });
}

bool same(const Fields& left, const Fields& right) {
    // With no fields the outer loop does not run, so the inner step is never 0.
    const auto width = left.names.size();
    if (right.names.size() != width)
        return false;
    for (std::size_t field = 0; field < width; ++field) {
        // With names x, y on the left and y, x on the right, field 0 has match 1, and left values
        // 0, 2, 4 are compared with right values 1, 3, 5. Names within an array differ, so equal
        // widths and a match for each left name mean equal sets.
        const std::size_t match = std::ranges::find(right.names, left.names[field]) - right.names.begin();
        if (match == width)
            return false;
        for (std::size_t start = 0; start < left.values.size(); start += width)
            if (!same(left.values[start + field], right.values[start + match]))
                return false;
    }
    return true;
}

} // namespace

bool vqIsEqual(const vqArray* left, const vqArray* right) noexcept {
    if (!left || !right)
        return left == right;

    const ArrayData& a = *left->data;
    const ArrayData& b = *right->data;
    if (a.classId != b.classId || a.objectClass != b.objectClass || a.shape.extents != b.shape.extents)
        return false;
    if (&a == &b || (a.objectClass && a.shape.count == 0)) // empty object arrays come in two forms
        return true;
    // Reals are stored as bytes, and comparing those would tell 0.0 from -0.0 and one NaN from
    // another with different bits.
    if (a.classId == vqClassID::Double)
        return sameReals<double>(left, right);
    if (a.classId == vqClassID::Single)
        return sameReals<float>(left, right);

    return std::visit(
        [&]<class Elements>(const Elements& elements) {
            // Null when two arrays of one class are stored differently, in which case they count
            // as different.
            const auto* others = std::get_if<Elements>(&b.elements);
            return others && same(elements, *others);
        },
        a.elements);
}
