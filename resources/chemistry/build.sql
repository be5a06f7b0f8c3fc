-- File properties of the chemistry database; they must be set before the first
-- table exists. Everything that follows runs in one transaction.
.output /dev/null
PRAGMA page_size = 4096;
PRAGMA encoding = 'UTF-8';
PRAGMA journal_mode = DELETE;
PRAGMA user_version = 0;
.output stdout
BEGIN;
