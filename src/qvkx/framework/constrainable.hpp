#pragma once

#include <qvkx_host/model/query.hpp>

namespace rz::zero::query {

/// Names one property to the query layer, together with what a constraint on it is attached to. It
/// never changes once it is made.
template <class T, class Attachment, bool isOptional>
class AbstractConstrainable {
public:
    AbstractConstrainable(meta::Property property, Attachment attachment) noexcept
        : m_attachment(attachment), m_property(std::move(property)) {}
    virtual ~AbstractConstrainable() = default;

    const Attachment& getAttachment() const noexcept { return m_attachment; }
    const meta::Property& getProperty() const noexcept { return m_property; }

private:
    [[no_unique_address]] Attachment m_attachment;
    meta::Property m_property;
};

/// For a property that holds a text, a truth value or an enumeration.
template <class T, class Attachment, bool isOptional, class = void>
class ConstrainableWithAttachment : public AbstractConstrainable<T, Attachment, isOptional> {
public:
    using AbstractConstrainable<T, Attachment, isOptional>::AbstractConstrainable;
};

/// For a property that holds one or many elements of class `T`.
template <class T, class Attachment>
class ConstrainableRelationWithAttachment : public AbstractConstrainable<T, Attachment, false> {
public:
    using AbstractConstrainable<T, Attachment, false>::AbstractConstrainable;
};

} // namespace rz::zero::query
