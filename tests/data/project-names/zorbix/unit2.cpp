// Write to 6489 Calle Real, Suite E.
// Set the Volumne level here.
