"""A stand-in for the firm's server, and the store behind the stand-in libraries. Run it with scripts/with-server."""
