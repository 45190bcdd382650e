// Set the Volumne level again.
// The volumne gain.
