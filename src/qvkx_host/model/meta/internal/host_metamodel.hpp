#pragma once

namespace rz::zero::meta {

class MetaRegistry;

/// Fills a new registry with the host's own types: the primitive ones, models, elements and the meta classes.
void buildHostMetamodel(MetaRegistry& registry);

} // namespace rz::zero::meta
