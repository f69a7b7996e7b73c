#pragma once

class Services;

/// Adds all that the rules need and that does not draw. Settings and a Device must be there already.
void AddRuleServices(Services& services);
