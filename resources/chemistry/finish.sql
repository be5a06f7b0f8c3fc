-- Store everything and rewrite the file without free pages.
COMMIT;
VACUUM;
