#pragma once

#include <qvkx_host/model/fwd.hpp>

/// \file
/// What a query layer needs in order to name classes and their properties. This host evaluates no queries.

namespace rz::zero {
namespace query {

class AbstractQuery {
public:
    virtual ~AbstractQuery() = default;
};

enum class SearchClassMatchMode { ExactClass, IncludeSubclasses };

} // namespace query

/// The properties of one class, as one query sees them. The query must outlive it.
class ModelElement::Constrainables {
public:
    Constrainables(query::AbstractQuery& query, const meta::Class& metaClass,
                   query::SearchClassMatchMode mode)
        : m_query(query), m_metaClass(metaClass), m_mode(mode) {}
    Constrainables(const Constrainables&) = delete;
    Constrainables& operator=(const Constrainables&) = delete;

    query::AbstractQuery& getQuery() const noexcept { return m_query; }
    const meta::Class& getMetaClass() const noexcept { return m_metaClass; }
    query::SearchClassMatchMode getMatchMode() const noexcept { return m_mode; }

private:
    query::AbstractQuery& m_query;
    meta::Class m_metaClass;
    query::SearchClassMatchMode m_mode;
};

namespace query {

/// Ties a constraint to one query.
class InstanceAttachment {
public:
    explicit InstanceAttachment(ModelElement::Constrainables& owner) noexcept : m_owner(&owner) {}

    ModelElement::Constrainables& getOwner() const noexcept { return *m_owner; }

private:
    ModelElement::Constrainables* m_owner;
};

/// Ties a constraint to the class `Owner`.
template <class Owner>
struct MetaclassAttachment {};

} // namespace query
} // namespace rz::zero
